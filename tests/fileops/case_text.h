#pragma once

#include "tests/support/tree_support.h"

#include <string>

// The texts the table tests of the file operations compare.

// text with every "@" replaced by the scratch directory dir.
inline std::string Expand(std::string text, const std::string &dir)
{
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, dir);
    return text;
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
