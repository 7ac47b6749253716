// TDocumentLayers: what the layers above the editor keep per document.
//
// Each layer that has fields of its own per document (the file's line ends,
// the profile, the translation switch, ...) keeps them in one struct named
// for the layer (TGeneralDocument, TBothDocument, ...) in its own folder. The
// document holds one of each, made with its default values on first use and
// gone with the document, so every view reads and changes the same fields
// whichever view came first, and they stay when the first view closes.
//
// The editor below knows none of the layers: a struct is found by its type.
#pragma once

#include <memory>
#include <vector>

class TDocumentLayers {
public:
    template <class T>
    T &Get()
    {
        const void *key = KeyOf<T>();
        for (const TSlot &slot : Slots) {
            if (slot.Key == key)
                return *static_cast<T *>(slot.Fields.get());
        }
        Slots.push_back(TSlot{key, TFields(new T(), [](void *p) { delete static_cast<T *>(p); })});
        return *static_cast<T *>(Slots.back().Fields.get());
    }

private:
    using TFields = std::unique_ptr<void, void (*)(void *)>;
    struct TSlot {
        const void *Key;
        TFields Fields;
    };
    // One address per type, the same in every file that asks.
    template <class T>
    static const void *KeyOf()
    {
        static const char key = 0;
        return &key;
    }
    // A handful of layers: a short list is found faster than a map.
    std::vector<TSlot> Slots;
};
