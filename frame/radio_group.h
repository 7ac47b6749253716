// A framed group of radio buttons with an item index; -1 means no item is
// selected, which an exclusive button group alone cannot express.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    // Captions as shown (with "&" accelerators); clears the selection.
    void SetItems(const QStringList &items);
    QStringList Items() const;
    int Count() const;

    int ItemIndex() const;
    void SetItemIndex(int index); // out of range: no item selected

    QRadioButton *Button(int index) const;

signals:
    void clicked(int index);

private:
    QButtonGroup *group_;
    QVBoxLayout *layout_;
};
