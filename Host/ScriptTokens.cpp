#include "ScriptTokens.h"

#include "ValueText.h"

namespace zova::host {

bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#')
            break;
        Token t;
        if (c == '"') {
            size_t start = i;
            if (!readQuoted(line, i, t.str)) {
                error = "unterminated string or bad escape";
                return false;
            }
            t.quoted = true;
            t.text = line.substr(start, i - start);
        } else {
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            t.text = line.substr(start, i - start);
        }
        out.push_back(std::move(t));
    }
    return true;
}

} // namespace zova::host
