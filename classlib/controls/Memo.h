// A memo: lines of text, each wrapped at the memo's width, drawn by us in the
// font colour even while the memo is disabled (a disabled system edit control
// would grey it). Its window text is its lines joined with line breaks.
#pragma once

#include "classlib/framework/Control.h"

#include <vector>

namespace cl {

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);

    void AddLine(const ShortString& line);
    void ClearLines();
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const ShortString& Line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    const std::vector<ShortString>& Lines() const { return lines_; }

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool paintsItself() const override { return true; }
    void paint(HDC dc, const RECT& client) override;

private:
    void linesChanged();
    std::vector<ShortString> lines_;
    TBorderStyle borderStyle_ = bsSingle;
};

}  // namespace cl
