#pragma once
// A read-only XML document: parse a text, select elements by path, read their attributes.
// Document type declarations are skipped and never processed, and only the five predefined
// entities and character references are expanded, so an untrusted file cannot pull in external
// content or blow up through entity expansion.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// A handle to one element; valid while its document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}

    bool valid() const { return node_ != nullptr; }
    std::string name() const;
    bool HasAttribute(std::string_view name) const;
    // The attribute's text, or nothing when the element has no such attribute.
    std::optional<std::string> Attribute(std::string_view name) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // False (with error() telling why and where) when the text is not a well-formed document.
    bool Parse(std::string_view text);
    const std::string& error() const { return error_; }

    // Elements matching an XPath expression, in document order ("//Frame" finds every Frame
    // element at any depth). Empty, with error() set, when the expression is invalid.
    std::vector<XmlNode> SelectNodes(std::string_view xpath);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace engine
