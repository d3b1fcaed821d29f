// Bitmap files through the loader, checked against what it promises of a picture it takes. What
// the game then does with the picture is bitmap_draw's, a slower target.
#include "fuzz_support.h"
#include "graphics/bitmap.h"
#include "platform/services/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BitmapFile bitmap{};
    if (bitmap_load(&bitmap, scratch_file(data, size).c_str())) {
        const BitmapInfoHeader& info = bitmap.info_header;
        require(bitmap.buffer != nullptr, "a loaded bitmap has pixels");
        require(info.width > 0 && info.height > 0, "a loaded bitmap has a size");
        require(info.bit_count == 8 || info.bit_count == 16, "a loaded bitmap is of 8 or 16 bits");
        bitmap_unload(&bitmap);
    }
    platform::clear_file_report();
    return 0;
}
