// The message texts file.
#include "dialogue/message_texts.h"
#include "fuzz/support/fuzz_support.h"

// Loads the input as a message file; accepted texts are not looked at, but a refusal must name the
// path first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::put("messages.txt", data, size);
    std::string error;
    if (!qm::load_messages(path, error)) fuzz::check(error.rfind(path, 0) == 0, "an error names the file");
    return 0;
}
