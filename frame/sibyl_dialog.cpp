/*
 * Runs the program's dialogs modally and builds a message box in code. TSibylDialog stays hidden
 * until it is shown through the modal driver, and it turns Escape and window closing into a Cancel
 * result. TSibylMessageBox reads its text, buttons and type from fields set after Init. Its first
 * show calls Prepare, which refreshes the shared captions, measures the button row, sizes the box
 * around the wrapped text and creates the icon, label and buttons.
 */
#include "frame/sibyl_dialog.h"

#include "frame/caption_text.h"
#include "frame/control_factories.h"
#include "frame/language_texts.h"
#include "frame/modal.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

// ------------------------------------------------------------- TSibylDialog

TSibylDialog::TSibylDialog(QWidget *owner) : tSibylForm(owner) {}

void TSibylDialog::Init()
{
    tSibylForm::Init();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setVisible(false);
}

int TSibylDialog::ShowModal()
{
    const int result = modalDriver().showDialog(*this);
    hide();
    return result;
}

bool TSibylDialog::Execute()
{
    const int result = ShowModal();
    return result == mrOK || result == mrYes;
}

void TSibylDialog::keyPressEvent(QKeyEvent *e)
{
    // Only a plain Escape is taken, and returning before the base handler keeps QDialog's own
    // Escape handling from also running.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        PressCancelButton(this);
        e->accept();
        return;
    }
    tSibylForm::keyPressEvent(e);
}

void TSibylDialog::reject()
{
    // done receives mrCancel when the window is closed, and the base form's done still runs
    // BeforeClose.
    done(mrCancel);
}

// --------------------------------------------------------- TSibylMessageBox

std::array<std::string, 12> MessageButtonCaptions = {
    "~Yes", "~No", "~Ok", "~Cancel", "~Abort", "~Retry", "~Ignore", "~All",
    "N~o to all", "Ye~s to all", "~~Help", "C~lose"};

const std::array<TBitBtnKind, 12> MessageButtonKinds = {
    bkYes, bkNo, bkOK, bkCancel, bkAbort, bkRetry, bkIgnore, bkAll,
    bkNoToAll, bkYesToAll, bkHelp, bkClose};

namespace {

// For each button kind, the LanguageTexts index its caption is refreshed from, or -1 to keep the
// caption it has.
constexpr int kRefreshedFrom[12] = {32, 34, 2, 4, 36, 38, 40, 28, -1, -1, 6, -1};

// At most 15 characters, never half a character.
QString shortCaption(const std::string &caption)
{
    QString text = CaptionToUTF8(caption);
    if (text.size() > 15) {
        qsizetype cut = 15;
        // A 15th unit that starts a surrogate pair would be split by the cut, so the whole pair
        // goes and 14 units stay.
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

QString titleOf(int messageType)
{
    switch (messageType) {
    case 0: return CaptionToUTF8(LanguageTexts[61]);
    case 1: return CaptionToUTF8(LanguageTexts[57]);
    case 3: return CaptionToUTF8(LanguageTexts[60]);
    case 4: {
        // Type 4 titles the box with the first command-line argument, or with nothing when there
        // are none.
        const QStringList arguments = QCoreApplication::arguments();
        return arguments.isEmpty() ? QString() : arguments.first();
    }
    default: return CaptionToUTF8(LanguageTexts[59]);
    }
}

QStyle::StandardPixmap iconOf(int messageType)
{
    switch (messageType) {
    case 0: return QStyle::SP_MessageBoxWarning;
    case 1: return QStyle::SP_MessageBoxCritical;
    case 3: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TSibylMessageBox::TSibylMessageBox(QWidget *owner) : TSibylDialog(owner) {}

void TSibylMessageBox::Init()
{
    TSibylDialog::Init();
    Buttons = {mbtOk};
    MessageType = 2;
    setWindowTitle(QString());
}

void TSibylMessageBox::SetupShow()
{
    TSibylDialog::SetupShow();
    Prepare();
}

void TSibylMessageBox::Prepare()
{
    // Controls are created only once, however often the box is shown.
    if (prepared_)
        return;
    prepared_ = true;

    for (int kind = 0; kind < 12; ++kind)
        if (kRefreshedFrom[kind] >= 0)
            MessageButtonCaptions[size_t(kind)] = LanguageTexts[size_t(kRefreshedFrom[kind])];

    // Buttons are taken in kind order; a row wider than the screen stops after
    // the button that made it so.
    const QFontMetrics metrics(font());
    QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    int width = 340;
    int sum = 0;
    std::vector<std::pair<int, QString>> taken;
    // Kind 11 is never laid out. Captions 30 pixels wide give sums 50, 110 and 170, all under 340,
    // so the width stays 340. A larger sum becomes the width unless it exceeds the screen width
    // less 50; that stops the loop, with that button kept.
    for (int kind = 0; kind <= 10; ++kind) {
        if (!Buttons.count(kind))
            continue;
        const QString caption = shortCaption(MessageButtonCaptions[size_t(kind)]);
        // The gaps between buttons count too, or a long row runs off the box.
        if (!taken.empty())
            sum += 10;
        taken.emplace_back(kind, caption);
        sum += metrics.horizontalAdvance(caption) + 20;
        if (sum > width) {
            if (sum > screenWidth - 50)
                break;
            width = sum;
        }
    }

    // Type 4 has no icon; the other types leave room for the 32-pixel icon placed at x 10.
    const int left = MessageType == 4 ? 20 : 52;
    TextLabel = InsertLabel(this, left, 60, width, 20, Text);
    TextLabel->setWordWrap(true);
    // A text that wraps keeps all its lines.
    const int labelHeight = std::max(QFontMetrics(TextLabel->font()).height(),
                                     TextLabel->heightForWidth(width));
    resize(left + width + 25, labelHeight + 105);
    setFixedSize(size());
    PlaceControl(TextLabel, left, 60, width, labelHeight);

    if (MessageType != 4) {
        auto *icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(iconOf(MessageType)).pixmap(32, 32));
        const int firstLine = QFontMetrics(TextLabel->font()).height();
        // A label at y 60 with 16-pixel lines puts the icon at 60 + 8 - 16 = 52, which centres it
        // on the first line.
        PlaceControlTopDown(icon, 10, std::max(0, TextLabel->y() + firstLine / 2 - 16), 32, 32);
        icon->show();
    }

    if (windowTitle().isEmpty())
        setWindowTitle(titleOf(MessageType));

    int x = 10;
    for (const auto &[kind, caption] : taken) {
        const int buttonWidth = metrics.horizontalAdvance(caption) + 20;
        TBitBtn *button = InsertBitBtn(this, x, 10, buttonWidth, 30,
                                       MessageButtonKinds[size_t(kind)], caption, std::string());
        ButtonControls.push_back(button);
        x += buttonWidth + 10;
    }
    if (!ButtonControls.empty()) {
        // The first button, of the lowest kind shown, takes the focus and answers Enter.
        ButtonControls.front()->setFocus();
        ButtonControls.front()->setDefault(true);
    }
    SetFormHelpContext(this, HelpContext);
}
