// Makes every path libFuzzer is given absolute before the first input runs. Targets that write
// files move the working folder into their scratch folder on their first input (FuzzSupport.h),
// and libFuzzer opens its corpus files, writes new inputs and leaves crash artifacts afterwards,
// by the paths as given: a relative corpus folder would no longer be found.
//  - Positional arguments (corpus folders, inputs to replay) and the flags that name files or
//    folders are resolved against the folder the run started in.
//  - Without an -artifact_prefix, artifacts go to that folder, as libFuzzer's default puts them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Named, not anonymous: a unity build compiles this file in one unit with the target's own.
namespace kt::fuzz::init {

namespace fs = std::filesystem;

// The flags whose value is one path.
constexpr std::string_view PATH_FLAGS[] = {
    "exact_artifact_path", "dict", "merge_control_file", "features_dir", "data_flow_trace", "mutation_graph_file"};

std::string absolute(std::string_view path, const fs::path& base) {
    if (path.empty()) {
        return base.string() + "/";
    }
    const fs::path p(path);
    return p.is_absolute() ? std::string(path) : (base / p).string();
}

// A comma-separated list of inputs, or "@file" naming a file that lists them.
std::string absoluteList(std::string_view list, const fs::path& base) {
    if (list.starts_with('@')) {
        return "@" + absolute(list.substr(1), base);
    }
    std::string out;
    for (;;) {
        const size_t comma = list.find(',');
        const std::string_view one = list.substr(0, comma);
        out += one.empty() ? std::string() : absolute(one, base);
        if (comma == std::string_view::npos) {
            return out;
        }
        out += ',';
        list.remove_prefix(comma + 1);
    }
}

std::string resolved(std::string_view arg, const fs::path& base, bool& hasPrefix) {
    if (!arg.starts_with('-')) {
        return absolute(arg, base);
    }
    const size_t eq = arg.find('=');
    if (eq == std::string_view::npos) {
        return std::string(arg);
    }
    std::string_view name = arg.substr(0, eq);
    while (name.starts_with('-')) {
        name.remove_prefix(1);
    }
    const std::string_view value = arg.substr(eq + 1);
    const std::string head(arg.substr(0, eq + 1));
    if (name == "artifact_prefix") {
        hasPrefix = true;
        // A prefix is a folder with a trailing "/" or the start of a file name; both stay so.
        return head + absolute(value, base);
    }
    if (name == "seed_inputs") {
        return head + absoluteList(value, base);
    }
    for (std::string_view flag : PATH_FLAGS) {
        if (name == flag) {
            return head + absolute(value, base);
        }
    }
    return std::string(arg);
}

} // namespace kt::fuzz::init

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    namespace fs = std::filesystem;
    using kt::fuzz::init::resolved;
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    std::error_code ec;
    const fs::path base = fs::current_path(ec);
    if (ec) {
        return 0;
    }
    bool hasPrefix = false;
    args.assign(1, (*argv)[0]); // libFuzzer checks that the program name is left as it was
    for (int i = 1; i < *argc; ++i) {
        args.push_back(resolved((*argv)[i], base, hasPrefix));
    }
    if (!hasPrefix) {
        args.push_back("-artifact_prefix=" + base.string() + "/");
    }
    pointers.clear();
    for (std::string& a : args) {
        pointers.push_back(a.data());
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
    return 0;
}
