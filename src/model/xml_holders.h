// Owners of what libxml2 hands out: a document, an XPath context, an XPath result.
#ifndef VORN_MODEL_XML_HOLDERS_H
#define VORN_MODEL_XML_HOLDERS_H

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <memory>

namespace Vorn {

struct Xml_Document_Free {
  void operator()(xmlDocPtr Document) const { xmlFreeDoc(Document); }
};
struct Xpath_Context_Free {
  void operator()(xmlXPathContextPtr Context) const { xmlXPathFreeContext(Context); }
};
struct Xpath_Object_Free {
  void operator()(xmlXPathObjectPtr Object) const { xmlXPathFreeObject(Object); }
};
using Xml_Document = std::unique_ptr<xmlDoc, Xml_Document_Free>;
using Xpath_Context = std::unique_ptr<xmlXPathContext, Xpath_Context_Free>;
using Xpath_Object = std::unique_ptr<xmlXPathObject, Xpath_Object_Free>;

}  // namespace Vorn

#endif
