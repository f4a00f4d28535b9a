// Holds a value to the part of JSON Schema that web/answers.schema.json
// writes: type (one or several), enum, oneOf, an object's properties,
// required and additionalProperties, an array's items, minItems and maxItems.
// Any other keyword is refused, so that the schema says nothing this does
// not check.

const known = new Set(['$schema', 'title', 'description', 'type', 'enum', 'oneOf', 'properties', 'required',
  'additionalProperties', 'items', 'minItems', 'maxItems']);

function typeOf(value) {
  if (value === null) {
    return 'null';
  }
  if (Array.isArray(value)) {
    return 'array';
  }
  if (typeof value === 'number') {
    return Number.isInteger(value) ? 'integer' : 'number';
  }
  return typeof value;
}

// The faults of `value` against `schema`, each with where it lies; none where it conforms.
export function faults(value, schema, where = '') {
  for (const keyword of Object.keys(schema)) {
    if (!known.has(keyword)) {
      throw new Error(`schema at ${where || '/'}: ${keyword} is not checked`);
    }
  }
  if (schema.oneOf) {
    const matching = schema.oneOf.filter((option) => faults(value, option, where).length === 0);
    return matching.length === 1 ? [] : [`${where || '/'}: matches ${matching.length} of oneOf`];
  }
  const found = [];
  if (schema.type) {
    const types = [schema.type].flat();
    if (!types.includes(typeOf(value))) {
      return [`${where || '/'}: ${typeOf(value)}, not ${types.join(' or ')}`];
    }
  }
  if (schema.enum && !schema.enum.includes(value)) {
    found.push(`${where || '/'}: ${JSON.stringify(value)} is none of ${JSON.stringify(schema.enum)}`);
  }
  if (typeOf(value) === 'object') {
    const properties = schema.properties || {};
    for (const name of schema.required || []) {
      if (!Object.hasOwn(value, name)) {
        found.push(`${where}/${name}: missing`);
      }
    }
    for (const [name, item] of Object.entries(value)) {
      if (Object.hasOwn(properties, name)) {
        found.push(...faults(item, properties[name], `${where}/${name}`));
      } else if (schema.additionalProperties === false) {
        found.push(`${where}/${name}: not in the schema`);
      }
    }
  }
  if (typeOf(value) === 'array') {
    if (schema.minItems !== undefined && value.length < schema.minItems) {
      found.push(`${where || '/'}: ${value.length} items, fewer than ${schema.minItems}`);
    }
    if (schema.maxItems !== undefined && value.length > schema.maxItems) {
      found.push(`${where || '/'}: ${value.length} items, more than ${schema.maxItems}`);
    }
    if (schema.items) {
      value.forEach((item, i) => found.push(...faults(item, schema.items, `${where}/${i}`)));
    }
  }
  return found;
}
