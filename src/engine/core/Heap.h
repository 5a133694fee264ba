#pragma once

namespace engine {

// Gives blocks of a megabyte or more, such as decoded pictures and their copies in a software renderer,
// back to the system when they are freed, instead of letting each thread's heap keep its largest moment.
// Call it at the start of a program.
void ReturnLargeBlocks();

}  // namespace engine
