// Components: construction with a set-up chain, and ownership apart from Qt
// parenting. An owner frees what it owns, but a window it owns stays a window of
// its own (no Qt parent), so it keeps its own taskbar entry and stacking.
#pragma once

#include <QObject>
#include <QList>
#include <utility>

// Constructs a component and runs its Init chain: C++ cannot reach an override
// from a constructor, so the set-up runs once the object is whole.
template <class T, class... Args>
T *makeComponent(Args &&...args)
{
    T *component = new T(std::forward<Args>(args)...);
    component->Construct();
    return component;
}

// Makes owner free component when owner is destroyed (nullptr: no owner).
// A component that is destroyed first simply leaves its owner's list.
void setComponentOwner(QObject *component, QObject *owner);
// The owner of a component, or nullptr.
QObject *componentOwner(const QObject *component);
// The live components an owner owns, in the order they were given to it.
QList<QObject *> ownedComponents(const QObject *owner);
