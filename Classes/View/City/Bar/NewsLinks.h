#pragma once
// Links in the server's news pages: they open in the browser only when they are https.

namespace engine::ui {
class Text;
}

namespace NewsLinks {

void attach(engine::ui::Text* label);

} // namespace NewsLinks
