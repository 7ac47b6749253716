// A document tells its views what happened: every view hears it, the owner
// first; a view that tells the others leaves itself out, and tells none while
// it is busy; when the owner closes, the views hear who owns the text now.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> toldViews; // who heard, in order

class ListeningEditor : public TEditor {
public:
    using TEditor::TEditor;
    std::string Name;

    void SettingChanged(TDocumentSetting What) override
    {
        TEditor::SettingChanged(What);
        toldViews.push_back(Name);
    }
    void OwnerChanged() override
    {
        TEditor::OwnerChanged();
        toldViews.push_back(Name + (OwnsDocument() ? " owns" : ""));
    }
};

ListeningEditor *MakeListener(const std::string &Name)
{
    auto *e = makeComponent<ListeningEditor>(nullptr);
    e->Name = Name;
    return e;
}

} // namespace

TEST(DocumentWatcher, EveryViewHearsTheDocumentOwnerFirst)
{
    ListeningEditor *a = MakeListener("a");
    ListeningEditor *b = MakeListener("b");
    ListeningEditor *c = MakeListener("c");
    b->JoinDocumentOf(a);
    c->JoinDocumentOf(b);
    const auto tellAll = [&](TEditor &From) {
        From.Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::Menus);
    };
    const auto tellOthers = [&](TEditor &From) {
        From.TellOtherViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::Menus);
    };
    struct Row {
        const char *name;
        std::function<void()> tell;
        std::vector<std::string> heard;
    };
    const Row rows[] = {
        {"the document tells all", [&] { tellAll(*c); }, {"a", "b", "c"}},
        {"a view tells the others", [&] { tellOthers(*b); }, {"a", "c"}},
        {"a busy view tells none",
         [&] {
             b->Busy = true;
             tellOthers(*b);
             b->Busy = false;
         },
         {}},
        {"the owner closes", [&] { delete a; }, {"b owns", "c"}},
        {"the new owner first", [&] { tellAll(*c); }, {"b", "c"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        toldViews.clear();
        row.tell();
        EXPECT_EQ(toldViews, row.heard);
    }
    delete c;
    delete b;
}
