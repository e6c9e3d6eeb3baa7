#pragma once

#include "tests/support/tree_support.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

// The texts the table tests of the file operations compare.

// text with every "{ENAME}" of the errors the cases meet replaced by the
// system's text for that error, as a failure line gives its reason.
inline std::string WithReasons(std::string text)
{
    static const std::pair<const char *, int> errors[] = {
        {"EEXIST", EEXIST}, {"ENOENT", ENOENT},   {"EBADF", EBADF},   {"ENOTEMPTY", ENOTEMPTY},
        {"EACCES", EACCES}, {"ENOSPC", ENOSPC},   {"EISDIR", EISDIR}, {"ENOTDIR", ENOTDIR}};
    for (const auto &[name, error] : errors) {
        const std::string token = std::string("{") + name + "}";
        for (size_t at; (at = text.find(token)) != std::string::npos;)
            text.replace(at, token.size(), std::strerror(error));
    }
    return text;
}

// text with every "@" replaced by the scratch directory dir, and the
// reasons of failures as WithReasons gives them.
inline std::string Expand(std::string text, const std::string &dir)
{
    text = WithReasons(std::move(text));
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, dir);
    return text;
}

// The lines of a report's text that tell a failure ("Nepodarilo sa ..."),
// in order.
inline std::string FailureLines(const std::string &text)
{
    std::string failures;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        if (text.compare(start, 16, "log: Nepodarilo ") == 0)
            failures += text.substr(start, end + 1 - start);
    return failures;
}

// The tree below dir by names and kinds only ("a d", "a/b f", "c l"): the
// cases check which objects are left.
inline std::string Shape(const std::string &dir)
{
    std::string shape, text = DescribeTree(dir);
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        shape += line.substr(0, line.find(' ') + 2) + "\n";
    }
    return shape;
}
