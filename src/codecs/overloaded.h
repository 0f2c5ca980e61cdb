#pragma once

namespace tw {

//! One visitor of a std::variant made of a lambda for each of its alternatives.
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Deduced by C++20 from the aggregate alone, but clang before 17 needs the guide.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace tw
