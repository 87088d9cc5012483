// The page texts of the message table, kept in data/text/messages.txt and
// read once at start-up. The message table's code picks the texts by name
// and fills in their numbers; the file holds the words.
//
// File format: "#" comments and blank lines; "@ NAME" starts a text; each
// following line is one page in double quotes (everything between the first
// and the last quote, blanks included). {gold}, {hp} and {item} stand for
// what the code fills in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Reads and checks the file: every text the table needs is there, no
// unknown names, no page holds "%%%" or an unknown {field}, the file is
// UTF-8. False with "FILE:LINE: what is wrong" otherwise; the texts loaded
// before stay.
bool load_messages(const std::string& path, std::string& error);

// The pages of a text; empty when no such text is loaded.
const std::vector<std::string>& message_pages(std::string_view name);

// `page` with {field} replaced by `value`.
std::string fill_field(std::string page, std::string_view field, std::string_view value);

}  // namespace qm
