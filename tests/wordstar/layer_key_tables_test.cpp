// Every row of the layers' key tables against a list kept beside this test:
// a change to how the tables are written never moves, adds or drops a command.
#include "wordstar/wordstar_editor.h"

#include "tests/support/kept_listing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

template <typename Target>
void List(std::ostream &out, const char *table, TCommandTable<Target> rows)
{
    for (const TCommandRow<Target> &row : rows)
        out << table << ' ' << row.code << ' ' << row.command << '\n';
}

std::string Listing()
{
    std::ostringstream out;
    List(out, "general-wordstar", TGeneralEditor::WordStarCommandTable());
    List(out, "general-ctrl", TGeneralEditor::CtrlKeyTable());
    List(out, "both-extra", TBothEditor::ExtraKeyTable());
    List(out, "wordstar-extra", TWordstarEditor::ExtraKeyTable());
    return out.str();
}

TEST(LayerKeyTables, EveryTableKeepsItsCommands)
{
    ExpectKeptListing(Listing(), "tests/wordstar/layer_key_tables.txt");
}

} // namespace
