#include "model/readproblems.h"

#include "model/texts.h"

#include <cerrno>

QString ReasonInWords(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return ModelText::tr("prístup odmietnutý");
    case ENOENT:
        return ModelText::tr("adresár neexistuje");
    case ENOTDIR:
        return ModelText::tr("nie je to adresár");
    case ENAMETOOLONG:
        return ModelText::tr("názov je príliš dlhý");
    case ELOOP:
        return ModelText::tr("príliš veľa symbolických odkazov");
    case EIO:
        return ModelText::tr("chyba čítania zariadenia");
    case EMFILE:
    case ENFILE:
        return ModelText::tr("príliš veľa otvorených súborov");
    case ENOMEM:
        return ModelText::tr("nedostatok pamäte");
    default:
        return ModelText::tr("systémová chyba číslo %1").arg(err);
    }
}

QStringList ReadProblemLines(const std::string &path, const platform::DirectorySnapshot &snapshot)
{
    QStringList lines;
    const QString where = QStringLiteral(": ") + QString::fromStdString(path);
    auto add = [&](const QString &what, int err) { lines << what + ReasonInWords(err) + where; };
    if (snapshot.status == platform::SearchStatus::Failed)
        add(ModelText::tr("Adresár sa nedá čítať, "), snapshot.openError);
    if (snapshot.detailsError)
        add(ModelText::tr("Údaje položiek adresára sa nedajú čítať, "), snapshot.detailsError);
    if (snapshot.readError)
        add(ModelText::tr("Čítanie adresára sa prerušilo, zobrazené sú len prečítané položky, "), snapshot.readError);
    return lines;
}
