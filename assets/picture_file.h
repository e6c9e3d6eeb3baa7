#pragma once

#include <QImage>

#include <filesystem>

// Writes a picture with Qt's image writer ("BMP", "ICO" or "PNG"), creating the
// folders on the way; throws std::runtime_error when it cannot.
void savePicture(const QImage& picture, const std::filesystem::path& path, const char* format);
