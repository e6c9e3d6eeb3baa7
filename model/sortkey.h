#pragma once

// The order of the files in a listing, chosen by the sort commands.
enum class SortKey { Name, Extension, Size, Time };
