#include "panel/typeicons.h"

#include "platform/filetypes.h"

const QPixmap &TypeIcons::ForName(const std::string &name)
{
    const std::string mime = platform::MimeTypeByName(name);
    const QString key = QString::fromStdString(mime);
    auto found = byType_.find(key);
    if (found == byType_.end()) {
        const QIcon icon = platform::TypeIcon(mime);
        found = byType_.insert(key, icon.isNull() ? QPixmap() : icon.pixmap(edge_, edge_));
    }
    return *found;
}
