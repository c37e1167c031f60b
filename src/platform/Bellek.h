#pragma once

namespace onm {

// Sets the allocator once at start-up: memory freed is kept for the next use instead of being
// handed back to the system after every statement (a save runs hundreds of statements with
// triggers, a report builds and frees tens of megabytes), and blocks of up to 32 MB come from
// the heap, so large lists are not mapped and unmapped page by page.
void bellekAyari();

}  // namespace onm
