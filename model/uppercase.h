#pragma once

#include <string>

// The name as name comparisons see it, byte by byte: upper-cased by the
// locale's rules, in UTF-8, whose byte order is the order of the character
// codes. A byte that starts no valid UTF-8 sequence stays a character of its
// own, written 0xFF and the byte, after every Unicode character (0xFF starts
// no UTF-8 sequence), so names that differ in such bytes never compare equal.
std::string UpperKey(const std::string &bytes);
