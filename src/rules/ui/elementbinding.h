#pragma once

#include <QList>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// A two-way reference to one value that lives somewhere else (in the stored rule list, or inside another
// bound value). Editors keep no draft: they read through the binding to show, and write through it at
// once.
template<typename T> struct Binding
{
    std::function<T()> get;
    std::function<void(const T &)> set;

    // Reads, changes and writes back in one step.
    template<typename F> void modify(F &&change) const
    {
        T value = get();
        change(value);
        set(value);
    }
};

// The last value of one list element that a by-id binding has read or written; what the editor keeps
// showing once the element has left the list.
template<typename T> struct LastKnown
{
    T value;
};

template<typename T> std::shared_ptr<LastKnown<T>> lastKnown(const T &value)
{
    return std::make_shared<LastKnown<T>>(LastKnown<T>{value});
}

// The two things a by-id binding needs of a list of records with an `id`: the first element with an
// id, and replacing that element in place (false when there is none). A plain list binding gives both
// (over); the stored rule list gives them without decoding or encoding the other rules.
template<typename T> struct ElementList
{
    std::function<std::optional<T>(const QUuid &)> find;
    std::function<bool(const QUuid &, const T &)> replace;

    static ElementList over(const Binding<QList<T>> &list)
    {
        return ElementList{[list](const QUuid &id) -> std::optional<T> {
                               for (const T &element : list.get()) {
                                   if (element.id == id)
                                       return element;
                               }
                               return std::nullopt;
                           },
                           [list](const QUuid &id, const T &value) {
                               QList<T> elements = list.get();
                               for (T &element : elements) {
                                   if (element.id == id) {
                                       element = value;
                                       list.set(elements);
                                       return true;
                                   }
                               }
                               return false;
                           }};
    }
};

// The element with an id, by reference: reading gives the element (and remembers it), or the last known
// copy once it is gone; writing remembers the value and replaces the element in place, or is dropped
// when the element is gone.
template<typename T>
Binding<T> elementBinding(const ElementList<T> &list, const QUuid &id, std::shared_ptr<LastKnown<T>> holder)
{
    return Binding<T>{[list, id, holder]() {
                          if (std::optional<T> element = list.find(id)) {
                              holder->value = *element;
                              return *element;
                          }
                          return holder->value;
                      },
                      [list, id, holder](const T &value) {
                          holder->value = value;
                          list.replace(id, value);
                      }};
}

template<typename T>
Binding<T> elementBinding(const Binding<QList<T>> &list, const QUuid &id,
                          std::shared_ptr<LastKnown<T>> holder)
{
    return elementBinding(ElementList<T>::over(list), id, std::move(holder));
}

// Equality that also holds for lists of records that nest lists of themselves (groups within groups),
// whose list comparison Qt cannot detect.
template<typename T> bool sameValue(const T &a, const T &b)
{
    return a == b;
}
template<typename T> bool sameValue(const QList<T> &a, const QList<T> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

// A binding to one member of a bound value.
template<typename Outer, typename Member>
Binding<Member> memberBinding(const Binding<Outer> &outer, Member Outer::*member)
{
    return Binding<Member>{[outer, member]() { return outer.get().*member; },
                           [outer, member](const Member &value) {
                               Outer copy = outer.get();
                               if (sameValue(copy.*member, value))
                                   return;
                               copy.*member = value;
                               outer.set(copy);
                           }};
}
