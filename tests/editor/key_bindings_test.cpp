// Every row of the three key maps against a list kept beside this test: a
// change to how the tables are written never moves, adds or drops a binding.
#include "editor/key_maps.h"

#include "tests/support/kept_listing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string MapName(TKeystrokeMap map)
{
    switch (map) {
    case kmWordStar: return "wordstar";
    case kmCUA: return "cua";
    case kmDefault: return "default";
    }
    return "?";
}

// One line per row: map, combined code, command, the prefix state it starts.
std::string Listing()
{
    std::ostringstream out;
    for (const TKeystrokeMap map : {kmWordStar, kmCUA, kmDefault})
        for (const KeyBinding &row : KeyBindings(map))
            out << MapName(map) << ' ' << row.code << ' ' << row.command << ' ' << row.prefix << '\n';
    return out.str();
}

TEST(KeyTableListing, EveryMapKeepsItsBindings)
{
    ExpectKeptListing(Listing(), "tests/editor/key_bindings.txt");
}

} // namespace
