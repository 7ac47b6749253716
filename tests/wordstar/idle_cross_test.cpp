// The idle cursor cross: the timer work shows it in the painted colours of
// the cursor's cells once the cursor has rested, and the next key, typed
// character or mouse press takes it away.
#include "tests/wordstar/dispatch_fixture.h"

#include "frame/colors.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

constexpr int kCrossBackground = 13;

struct CrossTakerCase {
    const char *name;
    void (*take)(DispatchEditor &);
};

void PrintTo(const CrossTakerCase &c, std::ostream *out) { *out << c.name; }

class IdleCross : public DispatchTest, public ::testing::WithParamInterface<CrossTakerCase> {
protected:
    // The backgrounds of columns 1..8 of a line as the painter gets them.
    std::vector<int> Backgrounds(int32_t LineNo)
    {
        TColorArray colours{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(LineNo), colours, 60, 1, attrs);
        std::vector<int> out;
        for (int col = 1; col <= 8; ++col)
            out.push_back(colours[std::size_t(col)].Background);
        return out;
    }
    static std::vector<int> CrossAt(std::vector<int> Plain, std::vector<int> Cols)
    {
        for (int col : Cols)
            Plain[std::size_t(col - 1)] = kCrossBackground;
        return Plain;
    }
};

TEST_P(IdleCross, ShowsAfterTheRestAndGoesWithTheNextInput)
{
    Open("rest.txt", "first line\r\nsecond line\r\nthird line\r\n");
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    p.SetIdleCross(true);
    p.SetIdleCrossSeconds(1);
    e->GotoPosition(TEditorPos{2, 4});
    const std::vector<int> plain1 = Backgrounds(1), plain2 = Backgrounds(2), plain3 = Backgrounds(3);

    e->restTicks = 4;
    e->WordstarTimerWork(2);
    EXPECT_EQ(Backgrounds(2), plain2); // not yet: more than 4 ticks of rest
    e->restTicks = 5;
    e->WordstarTimerWork(3);
    EXPECT_EQ(Backgrounds(1), CrossAt(plain1, {4}));
    EXPECT_EQ(Backgrounds(2), CrossAt(plain2, {2, 3, 4, 5, 6}));
    EXPECT_EQ(Backgrounds(3), CrossAt(plain3, {4}));

    GetParam().take(*e);
    e->restTicks = 0;
    e->WordstarTimerWork(4);
    EXPECT_EQ(Backgrounds(1), plain1);
    EXPECT_EQ(Backgrounds(2), plain2);
    EXPECT_EQ(Backgrounds(3), plain3);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IdleCross,
    ::testing::Values(CrossTakerCase{"Key", [](DispatchEditor &d) { d.Key(TCommandCode(8)); /* ^H, cursor left */ }},
                      CrossTakerCase{"TypedCharacter", [](DispatchEditor &d) { d.Type("x"); }},
                      CrossTakerCase{"MousePress",
                                     [](DispatchEditor &d) {
                                         QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                                         QCoreApplication::sendEvent(&d, &press);
                                     }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
