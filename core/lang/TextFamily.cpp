#include "core/lang/TextFamily.h"

#include <mutex>

namespace kt {
namespace {

// Families are made during static initialisation, in any order across libraries, so the registry
// is made on first use.
struct Registry {
    std::mutex lock;
    std::vector<const TextFamily*> families;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

TextFamily::TextFamily(std::string_view prefix, int64_t first, int64_t last, int arguments)
    : m_prefix(prefix), m_first(first), m_last(last), m_arguments(arguments) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.families.push_back(this);
}

TextFamily::~TextFamily() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    std::erase(r.families, this);
}

std::string TextFamily::key(int64_t n) const {
    return m_prefix + std::to_string(n);
}

std::vector<const TextFamily*> TextFamily::all() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    return r.families;
}

} // namespace kt
