#pragma once
// A text the user reads, kept as its Japanese source and the context it is translated in.
// It is looked up in the installed translation each time it is used, never when the program
// loads, so a table or a named text of a header is read in the language the run chose.

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>

namespace tw {

struct TranslatableText {
    const char* context;
    const char* source;

    QString translated() const { return *source ? QCoreApplication::translate(context, source) : QString(); }
    operator QString() const { return translated(); }
};

//! A table of names the user reads, all translated in one context. Its spare slots are empty
//! sources, which stay empty.
template <std::size_t N> struct TranslatableNames {
    const char* context;
    std::array<const char*, N> sources;

    static constexpr std::size_t size() { return N; }
    constexpr TranslatableText operator[](std::size_t index) const { return {context, sources[index]}; }
};

//! A name by index in the installed translation; an index past the table gives "".
template <std::size_t N> QString lookup(const TranslatableNames<N>& table, int index)
{
    if (index < 0 || index >= int(N))
        return {};
    return table[std::size_t(index)].translated();
}

} // namespace tw
