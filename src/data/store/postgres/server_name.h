#pragma once
// Internal to the server store: what may be shown of a database name. A name is a libpq
// connection URI (postgresql://user:secret@host/db?...); its password, in the user part or
// as a password= parameter, is never shown: messages name the database without it.

#include <string>
#include <string_view>

namespace dba::pg {

// The name without its password (the user part keeps the user; password= is dropped).
std::string WithoutPassword(std::string_view name);

// `message` with the name's password (as written, and percent-decoded) replaced by "***":
// for texts that quote a piece of the name, such as a parse error.
std::string ScrubPassword(std::string_view name, std::string message);

}  // namespace dba::pg
