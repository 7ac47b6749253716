#include "frame/caption_text.h"

#include "frame/codepages_qt.h"
#include "frame/hints.h"

#include <QTextDocument>
#include <QWidget>

QString CaptionToUTF8(const std::string &caption)
{
    std::string marked = caption;
    for (char &c : marked)
        if (c == '~')
            c = '&';
    return toQString(marked, false);
}

std::string FormatShort1Bytes(const std::string &templ, const std::string &argument)
{
    const size_t at = templ.find("%s");
    if (at == std::string::npos)
        return templ;
    std::string result = templ;
    result.replace(at, 2, argument);
    return result;
}

QString FormatShort1(const std::string &templ, const std::string &argument)
{
    return toQString(FormatShort1Bytes(templ, argument), false);
}

std::string WrapHintText(const std::string &hint)
{
    constexpr size_t kWidth = 50;
    if (hint.size() < kWidth || hint.find('\r') != std::string::npos)
        return hint;
    std::string text = hint;
    size_t start = 0; // first character of the current piece
    while (true) {
        const size_t limit = start + kWidth; // index of the 51st character of the piece
        if (text.size() <= limit + 1)
            break;
        size_t cut = limit;
        while (cut > start && text[cut] != ' ')
            --cut;
        if (cut > start) {
            text.erase(cut, 1);
        } else {
            cut = limit;
        }
        text.insert(cut, "\r\n");
        start = cut + 2;
    }
    return text;
}

void SetHintText(QWidget *control, const std::string &hint)
{
    QString text = toQString(WrapHintText(hint), false);
    text.replace("\r\n", "\n");
    // Hints are plain text: a hint that looks like markup (a dictionary line
    // may hold "<b>") is handed to Qt as marked-up plain text.
    if (Qt::mightBeRichText(text))
        text = Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
    control->setToolTip(text);
    SetShowHint(control, true);
}
