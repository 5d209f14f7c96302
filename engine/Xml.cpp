/*
 * Wraps a pugixml document: Parse builds the tree, SelectNodes runs an XPath query on it, and the
 * XmlNode handles it returns read names and attributes straight from that tree. Handles hold a
 * bare pointer into the tree, so a new Parse ends those given out before. Parse errors and invalid
 * paths leave a message in error_ instead of reaching the caller as exceptions.
 */
#include "engine/Xml.h"

#include <pugixml.hpp>

#include <new>

namespace engine {

struct XmlDocument::Impl {
    pugi::xml_document doc;
    bool loaded = false;
};

std::string XmlNode::name() const { return node_ ? pugi::xml_node(node_).name() : std::string(); }

bool XmlNode::HasAttribute(std::string_view name) const {
    if (!node_) return false;
    return static_cast<bool>(pugi::xml_node(node_).attribute(std::string(name).c_str()));
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    // pugixml wants a null-terminated name, which a string_view need not be, hence the copy. An
    // attribute that is present but empty gives an empty string, not nullopt.
    pugi::xml_attribute a = pugi::xml_node(node_).attribute(std::string(name).c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text) {
    error_.clear();
    impl_->doc.reset();
    impl_->loaded = false;
    // The default options leave document type declarations out (parse_doctype is not among them):
    // a DOCTYPE is stepped over, its internal subset and any external reference ignored.
    constexpr unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    pugi::xml_parse_result r = impl_->doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!r) {
        error_ = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        // Drops the part of the tree pugixml built before the error.
        impl_->doc.reset();
        return false;
    }
    impl_->loaded = true;
    return true;
}

std::vector<XmlNode> XmlDocument::SelectNodes(std::string_view xpath) {
    std::vector<XmlNode> out;
    if (!impl_->loaded) return out;
    try {
        pugi::xpath_node_set set = impl_->doc.select_nodes(std::string(xpath).c_str());
        set.sort();  // document order
        out.reserve(set.size());
        // An expression such as //Frame/@name matches attributes; their node() is null, so they
        // are left out.
        for (const pugi::xpath_node& n : set)
            if (n.node()) out.emplace_back(n.node().internal_object());
    } catch (const pugi::xpath_exception& e) {
        error_ = std::string("invalid path '") + std::string(xpath) + "': " + e.what();
        out.clear();
    } catch (const std::bad_alloc&) {
        error_ = "out of memory while selecting '" + std::string(xpath) + "'";
        out.clear();
    }
    return out;
}

}  // namespace engine
