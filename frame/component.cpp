/*
 * Keeps ownership apart from Qt parenting. A global map records each component's owner, and a
 * hidden OwnedList child of the owner holds guarded pointers to what it owns. When the owner dies,
 * Qt deletes the list, whose destructor deletes the components newest first. A component destroyed
 * earlier leaves the map through its destroyed signal, and its QPointer in the list turns null.
 */
#include "frame/component.h"

#include <QHash>
#include <QPointer>
#include <algorithm>

namespace {

// Lives as a Qt child of the owner, so it dies with it and takes the owned
// components along, newest first.
class OwnedList : public QObject {
public:
    explicit OwnedList(QObject *owner) : QObject(owner) { setObjectName(kName); }
    ~OwnedList() override
    {
        // Moving the items out first leaves items_ empty while the components are deleted, so
        // anything that changes this list during the loop finds nothing there.
        auto items = std::move(items_);
        std::reverse(items.begin(), items.end());
        for (const QPointer<QObject> &item : items)
            delete item.data();
    }
    static constexpr const char *kName = "morvel_owned_components";
    QList<QPointer<QObject>> items_;
};

QHash<const QObject *, QPointer<QObject>> &owners()
{
    static QHash<const QObject *, QPointer<QObject>> map;
    return map;
}

OwnedList *listOf(const QObject *owner, bool create)
{
    auto *list = owner->findChild<OwnedList *>(OwnedList::kName, Qt::FindDirectChildrenOnly);
    if (!list && create)
        list = new OwnedList(const_cast<QObject *>(owner));
    return list;
}

} // namespace

void setComponentOwner(QObject *component, QObject *owner)
{
    if (!component)
        return;
    // A component already in the map already has its destroyed handler, so reassigning it connects
    // no second one.
    const bool known = owners().contains(component);
    if (QObject *old = componentOwner(component)) {
        if (OwnedList *list = listOf(old, false))
            list->items_.removeAll(component);
    }
    owners().remove(component);
    if (!owner)
        return;
    listOf(owner, true)->items_.append(component);
    owners().insert(component, owner);
    if (!known)
        QObject::connect(component, &QObject::destroyed, [component] { owners().remove(component); });
}

QObject *componentOwner(const QObject *component)
{
    auto it = owners().constFind(component);
    return it == owners().constEnd() ? nullptr : it->data();
}

QList<QObject *> ownedComponents(const QObject *owner)
{
    QList<QObject *> result;
    if (OwnedList *list = listOf(owner, false))
        for (const QPointer<QObject> &item : list->items_)
            if (item)
                result.append(item.data());
    return result;
}
