#pragma once

#include <QCoreApplication>

// The file commands' texts in the language of the interface: written in
// Slovak, FileOpsText::tr finds their translation (the reports take
// std::string, hence tr(...).toStdString()).
class FileOpsText {
    Q_DECLARE_TR_FUNCTIONS(FileOpsText)
};
