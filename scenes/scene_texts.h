// The scenes' pages, kept apart from the code in one text file a chapter
// (data/text/chapter1.txt, ...) and read at start-up: a scene names its
// pages, a writer mends the words there. The format is the message texts'
// (dialogue/text_file.h); each chapter lists the texts its scenes ask for
// with their page counts, because the staging reads page numbers.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text_file.h"

namespace qm {

// Reads one chapter's file and checks it against `needs`; a name that
// another chapter's file already gave is an error too. False with
// "FILE:LINE: what is wrong", the texts loaded before kept.
bool load_scene_texts(const std::string& path, std::span<const TextNeed> needs, std::string& error);

// The pages of a scene text; empty when no such text is loaded.
const std::vector<std::string>& scene_text(std::string_view name);

}  // namespace qm
