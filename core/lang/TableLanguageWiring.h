#pragma once
// The language service's answers to the table loader and the tables' language questions, and the
// configuration's Arabic shaping. The language manager installs them when it is first made; the
// client's composition installs them again, so that they stand whenever the manager was made.

namespace kt {

void installTableLanguageServices();

} // namespace kt
