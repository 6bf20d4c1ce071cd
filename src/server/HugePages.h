#pragma once

namespace server {

// Asks the system to back the heap with huge pages, where it can. Each move touches a game that has long left
// the processor's caches, and on huge pages that costs about a sixth less. Memory is still taken only as it
// is used.
void preferHugePages();

} // namespace server
