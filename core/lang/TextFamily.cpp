/*
 * Keeps one process-wide list of key families, so that code which never sees the declarations can
 * walk them. Each constructor ends by adding the object's address to a locked registry and the
 * destructor takes it out again, so a family has to stay at one address for its whole life. Keys
 * are built by plain concatenation, with no check that the member belongs to the family.
 */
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

// The first family's constructor completes this object before it completes itself, so at exit the
// registry outlives the static families that erase themselves from it.
Registry& registry() {
    static Registry r;
    return r;
}

std::vector<std::string> written(const std::vector<int64_t>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    for (const int64_t n : numbers) {
        out.push_back(std::to_string(n));
    }
    return out;
}

} // namespace

TextFamily::TextFamily(std::string_view prefix, int64_t first, int64_t last, int arguments)
    : m_prefix(prefix), m_arguments(arguments) {
    for (int64_t n = first; n <= last; ++n) {
        m_members.push_back(std::to_string(n));
    }
    enrol();
}

TextFamily::TextFamily(std::string_view prefix, std::vector<int64_t> numbers, int arguments)
    : m_prefix(prefix), m_members(written(numbers)), m_arguments(arguments) {
    enrol();
}

TextFamily::TextFamily(std::string_view prefix, std::vector<std::string> names, int arguments)
    : m_prefix(prefix), m_members(std::move(names)), m_arguments(arguments) {
    enrol();
}

TextFamily::TextFamily(std::string_view prefix, Reader read, int arguments, ReadLater)
    : m_prefix(prefix), m_read(std::move(read)), m_arguments(arguments) {
    enrol();
}

void TextFamily::enrol() {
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

std::string TextFamily::key(std::string_view member) const {
    return m_prefix + std::string(member);
}

// A reader runs anew at each call and its result is not kept, so the answer follows what the
// reader sees at that moment.
std::vector<std::string> TextFamily::members() const {
    return m_read ? m_read() : m_members;
}

std::vector<const TextFamily*> TextFamily::all() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    return r.families;
}

} // namespace kt
