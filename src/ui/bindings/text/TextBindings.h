#pragma once

#include "platform/canvas/graphics/Text.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Fills `Format`, or the localized text of `FormatKey`, with a value.
struct TextFormat {
    std::string Format = "{0}";
    std::string FormatKey;

    std::string Fill(const FormatArgument& value) const;
    void CheckFormat(ContentCheck& check, const FormatArgument& sample) const;
};

/// Shows a value in the text of its object. An empty text stays empty, whatever the format.
template <class T>
class TextBindingBase : public ComponentPropertyBinding<Text, T>, public TextFormat {
public:
    void Check(ContentCheck& check) override {
        ComponentPropertyBinding<Text, T>::Check(check);
        CheckFormat(check, T{});
    }

protected:
    void PropertyUpdated(const T& value) override {
        if constexpr (std::is_same_v<T, std::string>)
            Set(value.empty() ? value : Fill(value));
        else
            Set(Fill(value));
    }

    virtual void Set(const std::string& text) { this->Target().SetValue(text); }
};

} // namespace backline
