#pragma once

#include <QIcon>
#include <QString>
#include <string>

// File types as the desktop knows them: shared-mime-info through Qt's MIME
// database, and their icons from the desktop's icon theme.
namespace platform {

// The type by the name alone: reads nothing, so the window thread may ask.
std::string MimeTypeByName(const std::string &name);
// The type by name and content. The content is read only from a regular
// file opened without blocking, so a FIFO or a device never waits; for
// those the name decides.
std::string MimeTypeOfFile(const std::string &path);

// The icon of a type in the icon theme: the type's own icon, else its
// generic icon; a null icon when the theme has neither.
QIcon TypeIcon(const std::string &mime);

// The icon theme Debian ships that stands in where the desktop names none
// (a bare X session): it draws the generic icons of the common types.
inline constexpr const char *FallbackIconTheme = "Adwaita";
// Uses fallback where Qt found no theme of the desktop, and behind the
// desktop's theme for the icons that theme lacks.
void UseFallbackIconTheme(const QString &fallback = QString(FallbackIconTheme));

}  // namespace platform
