#pragma once
// The choice port as a script: every list shown is recorded, and each is answered with the next
// scripted row (the first row, the default, when none is left; nothing is Cancel).

#include "core/ports.h"

#include <deque>
#include <vector>

namespace tw::test {

class ScriptedChoices final : public ChoicePort {
public:
    std::optional<int> choose(const ChoiceList& list) override
    {
        shown.push_back(list);
        if (answers.empty())
            return 0;
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<int>> answers;
    std::vector<ChoiceList> shown;
};

} // namespace tw::test
