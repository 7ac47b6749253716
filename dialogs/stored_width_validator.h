// Text fields whose text is stored in a record field of fixed width: the
// field takes no more than the record can hold, so nothing is ever cut
// unseen. Code page fields count bytes of code page 1252 and refuse
// characters it has not; file names count the system's bytes of the name.
#pragma once

#include <QValidator>

#include <string>

class QLineEdit;

class TStoredWidthValidator : public QValidator {
    Q_OBJECT
public:
    enum Kind { CodePage1252, FileName };
    TStoredWidthValidator(Kind kind, int width, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    Kind kind_;
    int width_;
};

// Gives the edit a validator for a stored field of the kind and width.
void LimitToStoredWidth(QLineEdit *edit, TStoredWidthValidator::Kind kind, int width);

// The text of code page 1252 bytes, and back (characters the code page has
// not are left out; the validator keeps them from being typed).
QString FromCp1252(const std::string &text);
std::string ToCp1252(const QString &text);
