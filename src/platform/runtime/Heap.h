#pragma once

// How the C library's allocator deals with the system.
//
// Memory that is new to a process costs a page fault for every 4 KB, which in a virtual machine takes longer
// than decoding a picture into it. Left to itself the allocator takes every large block new from the system
// and hands it straight back, and with software GL each texture and render target is such a block. The
// server, for its part, visits hundreds of megabytes at random, and huge pages spare it most address lookups.
namespace platform::heap {

// From now on, freed blocks are used again, and the heap grows in huge pages where the system has them.
void growInHugePages();

// Hands all free memory back to the system.
void trim();

} // namespace platform::heap
