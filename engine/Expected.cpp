/*
 * Turns an error kind into the short word that Error::describe puts before its message, with
 * "error" for a value outside the enum.
 */
#include "engine/Expected.h"

namespace kt {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Io:
        return "io";
    case ErrorKind::Format:
        return "format";
    case ErrorKind::Range:
        return "range";
    case ErrorKind::Refused:
        return "refused";
    case ErrorKind::Network:
        return "network";
    case ErrorKind::Unavailable:
        return "unavailable";
    case ErrorKind::Internal:
        return "internal";
    }
    return "error";
}

} // namespace kt
