#pragma once
// Every table of cases names its cases: the name becomes the test's name.

#include <string>

namespace tw::test {

//! The name GoogleTest gives a case of a table whose rows have a `name` field.
inline constexpr auto caseName = [](const auto& test) { return std::string(test.param.name); };

} // namespace tw::test
