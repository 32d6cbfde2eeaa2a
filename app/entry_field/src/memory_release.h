#pragma once
// Gives memory that the program freed back to the system. The C library keeps freed
// blocks for reuse, so after a long text is gone the resident size would otherwise stay
// where the text took it.

namespace dentaku {

// Soon, once the event that dropped the text has been handled (and with it every copy
// the handler made of the text).
void ReleaseFreedMemorySoon();

}  // namespace dentaku
