#include "model/readproblems.h"

#include <cerrno>

QString ReasonInWords(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("prístup odmietnutý");
    case ENOENT:
        return QStringLiteral("adresár neexistuje");
    case ENOTDIR:
        return QStringLiteral("nie je to adresár");
    case ENAMETOOLONG:
        return QStringLiteral("názov je príliš dlhý");
    case ELOOP:
        return QStringLiteral("príliš veľa symbolických odkazov");
    case EIO:
        return QStringLiteral("chyba čítania zariadenia");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("príliš veľa otvorených súborov");
    case ENOMEM:
        return QStringLiteral("nedostatok pamäte");
    default:
        return QStringLiteral("systémová chyba číslo %1").arg(err);
    }
}

QStringList ReadProblemLines(const std::string &path, const platform::DirectorySnapshot &snapshot)
{
    QStringList lines;
    const QString where = QStringLiteral(": ") + QString::fromStdString(path);
    auto add = [&](const char *what, int err) { lines << QString::fromUtf8(what) + ReasonInWords(err) + where; };
    if (snapshot.status == platform::SearchStatus::Failed)
        add("Adresár sa nedá čítať, ", snapshot.openError);
    if (snapshot.detailsError)
        add("Údaje položiek adresára sa nedajú čítať, ", snapshot.detailsError);
    if (snapshot.readError)
        add("Čítanie adresára sa prerušilo, zobrazené sú len prečítané položky, ", snapshot.readError);
    return lines;
}
