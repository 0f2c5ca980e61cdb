#pragma once
// The printed score's port: records every score written or shown; a PDF write fails as scripted.

#include "core/ports.h"

#include <optional>
#include <utility>
#include <vector>

namespace tw::test {

class FakeScorePrinter final : public ScorePrintPort {
public:
    std::expected<void, WriteError> writePdf(const QString& path, const ScoreSheet& sheet) override
    {
        written.emplace_back(path, sheet);
        if (failure)
            return std::unexpected(*failure);
        return {};
    }
    void preview(const ScoreSheet& sheet) override { previewed.push_back(sheet); }

    std::vector<std::pair<QString, ScoreSheet>> written;
    std::vector<ScoreSheet> previewed;
    std::optional<WriteError> failure;
};

} // namespace tw::test
