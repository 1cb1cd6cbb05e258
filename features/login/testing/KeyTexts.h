#pragma once
// Language texts in the features' tests show their key and arguments, "KEY(a,b)", so that a test
// reads which text was chosen and what was filled in.
#include "net/NetHooks.h"
#include "ui/windows/UIServices.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::testing {

inline void showKeysAsTexts() {
    Services<UIServices>::get().getLanStr = [](const std::string& key, const std::vector<std::string>& params) {
        std::string out = key;
        if (!params.empty()) {
            out += "(";
            for (size_t i = 0; i < params.size(); ++i) {
                out += (i ? "," : "") + params[i];
            }
            out += ")";
        }
        return std::optional<std::string>(out);
    };
    // The network layer's own texts (its alerts and tips) read their keys the same way.
    Services<NetHooks>::get().getLanStr = [](const std::string& key) { return key; };
}

} // namespace kt::testing
