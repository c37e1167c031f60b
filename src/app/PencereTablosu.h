#pragma once

namespace onm {

// Puts the built windows behind their names in the window registry.
void pencereleriKaydet();

}  // namespace onm
