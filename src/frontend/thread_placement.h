#pragma once
// Where the threads of a batch run start.

namespace calcorin {

// The processor the calling thread runs on now, or -1 where that is not
// known.
int processor_now();

// Called first by a thread that a thread running on `starter` has just
// started. The kernel often starts a new thread on the processor of the
// thread that started it, and the two then take turns on it until the
// kernel spreads them out, up to a few milliseconds later: a thread on its
// starter's processor moves to another one it may run on at once, and may
// run anywhere again from there on. Does nothing where the thread is
// elsewhere, may run nowhere else, or the move is refused.
void leave_processor_of(int starter);

}  // namespace calcorin
