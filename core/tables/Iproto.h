#pragma once
// The interface of every configuration table: what the table loader needs to feed a table its
// file and overlay texts and to drop its cached instance on a restart.
#include <cstdint>
#include <string>

namespace Proto {

class Iproto {
public:
    Iproto() = default;
    virtual ~Iproto() = default;
    Iproto(const Iproto&) = delete;
    Iproto& operator=(const Iproto&) = delete;

    // Keeps the table file's text for parsing on first use; rows and overlay become pending.
    virtual bool LoadFromJson(std::string jsonObjects) = 0;
    // Keeps the overlay text; it is applied on the next access.
    virtual bool LoadLanDataFromJson(std::string jsonObjects) = 0;
    virtual std::string getTxtName() const = 0;
    // Parses the rows and applies the overlay as far as they are pending. Never throws: a bad
    // text is logged once and leaves the table without rows.
    virtual void lazy_load() = 0;
    virtual bool checkSupportLan(int32_t lan) const = 0;
    // Drops the class's cached instance; the object itself is untouched.
    virtual void resetInstance() = 0;
};

} // namespace Proto
