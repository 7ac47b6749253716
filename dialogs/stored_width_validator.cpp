/*
 * Attaches a validator to text fields whose contents are stored in fixed-width record fields, and
 * converts text between code page 1252 bytes and QString. For file names, validate counts the
 * bytes of the name as the system encodes it. For other fields, it counts characters and refuses
 * any character that has no code page 1252 byte.
 */
#include "dialogs/stored_width_validator.h"

#include "frame/codepages_qt.h"

#include <QFile>
#include <QLineEdit>

TStoredWidthValidator::TStoredWidthValidator(Kind kind, int width, QObject *parent)
    : QValidator(parent), kind_(kind), width_(width)
{
}

QValidator::State TStoredWidthValidator::validate(QString &input, int &) const
{
    if (kind_ == FileName)
        return QFile::encodeName(input).size() > width_ ? Invalid : Acceptable;
    const QList<uint> characters = input.toUcs4();
    // Code page 1252 uses one byte per character, so the number of characters equals the number of
    // stored bytes.
    if (characters.size() > width_)
        return Invalid;
    for (uint c : characters)
        if (unicodeToCp1252(char32_t(c)) < 0)
            return Invalid;
    return Acceptable;
}

void LimitToStoredWidth(QLineEdit *edit, TStoredWidthValidator::Kind kind, int width)
{
    edit->setValidator(new TStoredWidthValidator(kind, width, edit));
}

QString FromCp1252(const std::string &text)
{
    return toQString(text, false);
}

std::string ToCp1252(const QString &text)
{
    return fromQString(text, false, Unmappable::Drop);
}
