#pragma once

// What the fuzz targets share: a check that stops the run (libFuzzer keeps
// the input that broke it; the corpus replay fails), the input split into
// parts, and a GUI application for the targets that need fonts or pictures.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

inline std::string InputText(const uint8_t *data, size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

// The input cut at every NUL byte, which none of the texts can hold.
inline std::vector<std::string> InputParts(const uint8_t *data, size_t size)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }
    return parts;
}

// Creates the application once, on the offscreen platform unless another
// is asked for (the corpus replay runs under the tests' display).
inline void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvanto-fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}
